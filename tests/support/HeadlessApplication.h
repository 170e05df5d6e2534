#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

/// The application of tests and benchmarks: no display, no sound, and none of the data of whoever runs them.
class HeadlessApplication {
public:
    HeadlessApplication(int& argc, char** argv);

private:
    QTemporaryDir _dataFolder;
    std::optional<QGuiApplication> _application;
};

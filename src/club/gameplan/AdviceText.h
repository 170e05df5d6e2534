#pragma once

#include <QString>

#include <vector>

/// The names of the advised formations or tactics, each followed by a dash, the last one too.
template <class Choice>
QString AdviceText(const std::vector<Choice>& advice, QString (*toPersian)(Choice))
{
    QString text;
    for (const Choice choice : advice)
        text += toPersian(choice) + "  -  ";
    return text;
}

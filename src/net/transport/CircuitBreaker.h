#pragma once

#include <optional>

/// Spares a failing server: after enough failures in a row it stays open for a while, and nothing is sent.
class CircuitBreaker {
public:
    CircuitBreaker(int failureThreshold, double openDuration)
        : _failureThreshold(failureThreshold), _openDuration(openDuration)
    {
    }

    /// Closes the breaker when its time is up.
    bool IsOpen();

    void OnSuccess();
    void OnFailure();

private:
    int _failureThreshold;
    double _openDuration;
    int _failureCount = 0;
    std::optional<double> _openedTime;
};

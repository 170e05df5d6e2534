#pragma once

/// Activates the analytics service that has to be running before any component starts.
namespace MetricsActivator {

void Activate();
bool IsFirstLaunch();

} // namespace MetricsActivator

#pragma once

#include "core/config/StoredConfig.h"
#include "engine/scene/SceneSingleton.h"

/// Starts the game off: asks for the server's configuration, passes it through the version and maintenance gates,
/// and announces it to its readers.
class ConfigManager : public SceneSingleton<ConfigManager> {
public:
    /// The last configuration received, even one that a gate stopped.
    static inline const GameConfig& file = storedConfig;

    static inline Event<> OnRequest;

    /// The configuration has passed both gates. A reader's error fails the start-up.
    static inline Event<> OnResponse;

    ConfigManager();

    /// The release settings of this installation's market. Zarinpal has none of its own, and uses Myket's.
    static const MarketConfig& Market();

    void Start() override;
    void Request();
    void Response(const GameConfig& config);
};

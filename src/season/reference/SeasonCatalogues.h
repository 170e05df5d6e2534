#pragma once

struct GameConfig;

/// Reads the clubs, rewards, competition formats and team of the week, for the game and the server alike.
void InitializeSeasonCatalogues(const GameConfig& config);

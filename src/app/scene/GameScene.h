#pragma once

class Scene;

/// Creates every component of the game.
void BuildGameScene(Scene& scene);

// Each of these creates the components of one feature. Their order is the order in which listeners hear an event.
void AddCoreComponents(Scene& scene);
void AddShellComponents(Scene& scene);
void AddAccountComponents(Scene& scene);
void AddSquadComponents(Scene& scene);
void AddClubComponents(Scene& scene);
void AddMatchComponents(Scene& scene);
void AddSeasonComponents(Scene& scene);
void AddEconomyComponents(Scene& scene);
void AddRewardsComponents(Scene& scene);
void AddContestsComponents(Scene& scene);

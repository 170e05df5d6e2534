#pragma once

#include "engine/reflect/Reflection.h"
#include "engine/scene/SceneSingleton.h"

/// Counts a label from its last target up, or down, to each new one.
class CountUp {
public:
    void Start(int& label, int points);

private:
    int _lastPoints = 0;
    TaskScope _counting;
};

/// The starters' mean overall, with what the team of the week adds.
class FormationOverall : public SceneSingleton<FormationOverall> {
public:
    struct View {
        int overallPower = 0;
        int TOWOverall = 0;
    } view;

    FormationOverall();

    void Handler(int points);

private:
    CountUp _count;
};

/// The squad's total.
class SquadOverall : public SceneSingleton<SquadOverall> {
public:
    struct View {
        int overallPower = 0;
    } view;

    SquadOverall();

    void Handler(int points) { _count.Start(view.overallPower, points); }

private:
    CountUp _count;
};

/// The sum of the head coach's boosts.
class HeadcoachOverall : public SceneSingleton<HeadcoachOverall> {
public:
    struct View {
        bool panel = false;
        QString overall;
    } view;

    HeadcoachOverall();

    void Initialize(const std::vector<int>& boosts);
};

BOOST_DESCRIBE_STRUCT(FormationOverall::View, (), (overallPower, TOWOverall))
BOOST_DESCRIBE_STRUCT(FormationOverall, (), ())
BOOST_DESCRIBE_STRUCT(SquadOverall::View, (), (overallPower))
BOOST_DESCRIBE_STRUCT(SquadOverall, (), ())
BOOST_DESCRIBE_STRUCT(HeadcoachOverall::View, (), (panel, overall))
BOOST_DESCRIBE_STRUCT(HeadcoachOverall, (), ())

#pragma once

#include <boost/describe/enum.hpp>

/// A final D marks the defensive variant of a shape, and a final A the attacking one.
BOOST_DEFINE_ENUM_CLASS(FormationType, A_343D, A_343, A_343A, A_361D, A_361, A_361A, B_433D, B_433, B_433A, B_442D,
                        B_442, B_442A, B_451D, B_451, B_451A, C_532D, C_532, C_532A, D_424D, D_424, D_424A, A_352D,
                        A_352, A_352A)

BOOST_DEFINE_ENUM_CLASS(TacticType, Bus, Defence, CounterAttack, LongPass, ShortPass, Cross, Shoot, Attack, HeavyAttack,
                        Pressing, TikitTaka)

BOOST_DEFINE_ENUM_CLASS(StaffType, HeadCoach, TrainingCoach, Doctor, Analyst, Psychologist)

/// The facilities of a stadium.
BOOST_DEFINE_ENUM_CLASS(StadiumMenuType, PitchQuality, TicketPrice, Capacity, Parking, Shop, Sponser)

/// The levels of a pre-match analysis.
BOOST_DEFINE_ENUM_CLASS(AnalyzeType, Basic, Advance, Pro)

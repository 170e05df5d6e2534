#pragma once

struct ScheduledMatch;

/// The mark that a match day was begun and has not reached the server yet. It names the user's fixture, so that
/// neither it nor the score stored beside it can ever settle another.
namespace UnsettledDay {

void Mark(const ScheduledMatch& match);
bool IsMarked(const ScheduledMatch& match);

/// Deletes the mark and the stored score.
void Clear();

} // namespace UnsettledDay

#pragma once

/// What asking for a request twice does, and so how long it keeps its `Idempotency-Key`.
enum class RequestKind {
    /// Changes nothing on the server.
    Reads,
    /// Sets a value, and asked again gives the same result. Its key lasts for the attempts of one tap: the player's
    /// next tap is a new request, so that his last choice is the one that the server keeps.
    Sets,
    /// Adds or spends. Its key lasts until the request itself is answered, so that a tap whose replies were lost and
    /// that the player makes again is done once, and answered from the reply that the server kept.
    AddsOrSpends,
    /// Adds what the game counted of an event. Its key lasts for the attempts of one send, as a reading's: each
    /// report is an event of its own, so that two with the same payload are two. One whose every reply was lost is
    /// not sent again.
    Reports,
};

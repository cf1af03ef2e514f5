#pragma once

/// Whom a request serves, which decides its place in the link's queue. The gateway takes one request at a
/// time, so on a slow link what the user asked for must not wait behind what the app asks of itself.
enum class Urgency {
    /// What the user asked for: a command, a save, a deletion, an addition, a scene, the login. It goes
    /// ahead of every `Own` request still queued, and is never merged with another.
    Asked,
    /// What the app asks of itself: state reads, polls, read-backs, list walks, reads again. It has no
    /// effect on the gateway, so one that is already queued as it stands answers a second asker as well.
    Own,
    /// The same, but never joined: a change that the app makes by itself, or a request whose replies don't
    /// say which they answer, so that its asker counts them. A read asked after it that is waiting
    /// before it already moves behind it, so that no asker gets an answer older than what it does.
    OwnUnshared,
};

#pragma once

/// What a component wants a frame for.
enum class ClusterActionEnum {
    PREPARE, ///< Sent before every read, for what a processor must learn before it can decode.
    READ,
    CHANGE,
};

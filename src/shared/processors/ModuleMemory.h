#pragma once

#include "platform/Timer.h"
#include "qkFramework/Communications/Urgency.h"
#include "shared/processors/Command.h"

#include <QString>

#include <deque>

class ProcessorHost;

/// The peeks and pokes of one Insteon module, for all of its processors.
///
/// A peek's reply doesn't name its address, and a poke lands on the address peeked last. So one access is
/// under way at a time, a poke goes out only once its peek has been answered, and no other frame goes to
/// the module between the two: see `holdsBack`. The byte then reaches the asker's component as a local
/// frame that does name its address, and so may be cached: see `cellOf`.
class ModuleMemory
{
public:
    /// Counts from when the frame leaves the link's queue.
    static constexpr Milliseconds PATIENCE = 4s;
    static constexpr int ATTEMPTS = 3;

    struct Asker
    {
        ProcessorHost *component = nullptr;
        int cluster = 0;
    };

    struct Cell
    {
        quint8 address = 0;
        quint8 value = 0;
    };

    /// The memory of the component's device.
    static ModuleMemory &of(ProcessorHost &component);

    /// Sets the high byte of the address to 0, where all that the app uses lies.
    static Command selectFirstPage();

    /// The outcome of an access; none for any other frame.
    static std::optional<Cell> cellOf(const ClusterObject &frame);

    // These give the frame that the caller must send now, or none if the access has to wait its turn. The
    // memory sends the others of a read as `Urgency::Own`, and those of a write as `Urgency::Asked`, as
    // the caller sends the first.

    [[nodiscard]] std::optional<Command> read(Asker asker, quint8 address);

    /// Changes the bits of `mask` and reads the byte back.
    [[nodiscard]] std::optional<Command> write(Asker asker, Cell cell, quint8 mask = 0xFF);

    /// Takes note of a frame from the module. Several processors may pass on the same one.
    void hear(const ClusterObject &frame);

    /// Keeps a frame for the module back while a poke waits for its peek's reply, as that frame could move
    /// the address that the poke lands on. True when it is kept: it goes out right after the poke.
    bool holdsBack(const ClusterObject &frame);

    /// The gateway refused a frame for the module. When it was the one that the access under way waits
    /// on, the module never got it: the access ends, rather than being tried again to land later.
    void refused(const ClusterObject &frame);
    /// A frame for the module never left, as the link went first: the same, as the module never got it.
    void unsent(const ClusterObject &frame) { refused(frame); }

private:
    enum class Awaiting { Nothing, PageReply, PeekReply };

    struct Access
    {
        Asker asker;
        Cell cell;
        quint8 mask = 0;                  ///< The bits still to be written.
        Urgency urgency = Urgency::Asked; ///< `Own` for a read.
    };

    Command ask();
    void countPatience(const ClusterObject &awaited);
    void proceed(quint8 value);
    void askAgain();
    void send(const Command &command);
    void releaseHeldFrames();
    void endAccess();

    std::deque<Access> m_accesses;
    std::deque<ClusterObject> m_held;
    bool m_sending = false; ///< While the memory sends its own frames, which are never held.
    Awaiting m_awaiting = Awaiting::Nothing;
    bool m_replyOverdue = false;
    int m_failures = 0;
    Timer m_timer;
};

/// The modules keep an X10 house letter, "A" to "P", as 0 to 15.
namespace house {

std::optional<QString> letterOf(quint8 code);

/// The code of the first letter of `text`, in either case.
std::optional<quint8> codeOf(const QString &text);

} // namespace house

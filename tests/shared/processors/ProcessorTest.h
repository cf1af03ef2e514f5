#pragma once

#include "shared/AppCore.h"
#include "shared/processors/ValueProcessor.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// Bytes from hexadecimal pairs: "00 1C 30".
Bytes hex(const char *pairs);

/// A frame from the device of a `FakeComponent`.
ClusterObject reply(quint32 command, const char *payload, quint32 mode = 0);

/// "mode command: payload" in hexadecimal, as in "92 00: 01 00 00"; "none" for no frame or record.
QString wire(const std::optional<ClusterObject> &frame);
QString wire(const std::optional<Effect> &effect);

/// "operator: value bytes", as in "02: 20 7F".
QString wire(const std::optional<Condition> &condition);

/// The names between bars, the active ones starred: "*Is On|Is Off".
QString names(const StateEntries &entries);

/// A component and its device, which only take note of what a processor does with them.
struct FakeComponent : ProcessorHost
{
    static constexpr quint32 ADDRESS = 4660;
    static constexpr int END_POINT = 3;

    int EndPoint() const override { return END_POINT; }
    QString Name() const override { return "Porch"; }
    bool ManufSpec() const override { return manufSpec; }
    ValueProcessor *findProcessor(const QString &name) const override;
    void decodeLocally(const ClusterObject &frame) override;
    void decodeLocallyOnDevice(const ClusterObject &frame) override { decodeLocally(frame); }
    void updateDescriptions() override { ++descriptionUpdates; }
    DeviceFacts deviceFacts() const override { return device; }
    ProcessorSharedData &sharedData() override { return shared; }
    void sendThroughDevice(const ClusterObject &frame, Urgency urgency) override
    {
        sent << wire(frame);
        if (urgency == Urgency::Own)
            ownReads << wire(frame);
    }
    bool isQueued(const ClusterObject &frame) const override { return queued.contains(wire(frame)); }
    bool hasTurn() const override { return turn; }
    void takeTurn() override { turn = true; }

    DeviceFacts device{ADDRESS, "00124B00000000A5", 1, 1};
    ProcessorSharedData shared;
    bool manufSpec = false;
    bool turn = true;

    QStringList sent;
    QStringList ownReads; ///< Those of `sent` that the processor sends as its own reads.
    QStringList queued;   ///< Those of `sent` that still wait in the link's queue.
    QVariantList localValues;
    int descriptionUpdates = 0;
    std::vector<std::unique_ptr<ValueProcessor>> processors;
};

/// Makes processors through the registry on one `FakeComponent`, with empty stores and default settings.
class ProcessorTest : public testing::Test
{
protected:
    struct Reply
    {
        quint32 command;
        const char *payload;
        QVariant value; ///< Invalid for "no value".
    };

    /// `data` is the XML of the model's `data` element.
    ValueProcessor &make(const QString &type, int cluster, const QByteArray &data = {},
                         const QString &name = "Value");

    // The frame of an action as `wire` writes it. They also check where it is addressed.
    static QString prepare(ValueProcessor &processor);
    static QString read(ValueProcessor &processor, const ReadRequest &request = {});
    static QString change(ValueProcessor &processor, const ControlValue &value);

    /// Decodes the replies in order.
    static void expectReplies(ValueProcessor &processor, const QList<Reply> &replies);

    /// The whole reply gives a value, and none of its beginnings does.
    static void expectNoValueWhenCutOff(ValueProcessor &processor, quint32 command, const char *payload);

    // Records that are tied to the processor's component and cluster.
    static Condition conditionOf(const ValueProcessor &processor, const char *values,
                                 quint32 comparison = Condition::EQUAL);
    static Effect effectOf(const ValueProcessor &processor, quint32 mode, quint32 command,
                           const char *arguments = "");
    static scnResponder responderOf(const char *state);
    static scnController controllerOf(quint32 endPoint, quint32 cluster);

    TestClock clock;
    QTemporaryDir folder;
    AppCore core{folder.path()};
    FakeComponent component;
};

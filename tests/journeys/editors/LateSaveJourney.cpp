#include "journeys/editors/EditorJourney.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/actions/conditions/EditConditionView.h"
#include "ui/views/areas/EditAreaView.h"
#include "ui/views/areas/devices/EditDeviceView.h"
#include "ui/views/scenes/EditSceneView.h"

namespace {

/// Saves that meet a silence, and what the user types after them.
class LateSaveJourney : public EditorJourney
{
protected:
    struct Editor
    {
        const char *name;
        const char *view;
        std::function<void()> open;
        const char *field;
        /// Whether the gateway holds a record of that name.
        std::function<bool(const QString &)> holds;
    };

    /// An editor of each kind that leaves on Save once a list holds what it sent.
    std::vector<Editor> editors()
    {
        const auto named = [](const auto &table) {
            return [&table](const QString &name) {
                return std::ranges::any_of(table.all(),
                                           [&](const auto &record) { return record.name == name; });
            };
        };
        const auto namedCondition = [named, this](const QString &name) {
            return std::ranges::any_of(gateway.home.wizards.all(), [&](const sim::Wizard &wizard) {
                return named(wizard.conditions)(name);
            });
        };
        return {
            {"area", "EditAreaView", [&] { open<EditAreaView>(area("Kitchen")); }, "name_field",
             named(gateway.home.areas)},
            {"new area", "EditAreaView", [&] { open<EditAreaView>(); }, "name_field",
             named(gateway.home.areas)},
            {"device", "EditDeviceView", [&] { editDevice("Floor lamp"); }, "name_tf",
             [&](const QString &name) { return gateway.findDevice(name) != nullptr; }},
            {"scene", "EditSceneView",
             [&] { open<EditSceneView>(communications().getScenes().value().first()); }, "scene_name",
             named(gateway.home.scenes)},
            {"wizard", "EditActionView", [&] { open<EditActionView>(firstWizard()); }, "action_name",
             named(gateway.home.wizards)},
            {"new wizard", "EditActionView", [&] { open<EditActionView>(); }, "action_name",
             named(gateway.home.wizards)},
            {"condition", "EditConditionView",
             [&] { open<EditConditionView>(firstWizard(), firstWizard().conditionList.first()); },
             "condition_name", namedCondition},
            {"new condition", "EditConditionView",
             [&] {
                 auto &editor = open<EditConditionView>(firstWizard(), std::nullopt);
                 choose("device_list", "Outdoor temperature");
                 choose("sel_dev_states", editor.picker()->stateNames().value(0));
             },
             "condition_name", namedCondition},
        };
    }

    static Action firstWizard() { return communications().getActions().value().first(); }

    void startWithLists()
    {
        startInSampleHome();
        communications().getActions(true);
        communications().getScenes(true);
        finishRequests();
    }

    /// Saves `name` into a frozen gateway, until the save is told unanswered and the popup closed. What the
    /// editor reads first is answered, so that the save itself meets the silence.
    void saveIntoSilence(const Editor &editor, const QString &name)
    {
        finishRequests();
        type(editor.field, name);
        gateway.server.freeze();
        tap("save_btn");
        EXPECT_FALSE(isEnabled(editor.field));
        waitFor(AwaitedAnswer::text());
        tap("OK");
    }
};

// After a silence the edits are the user's again; a list read later that holds the save tells that the
// gateway carried it out, but what was typed since stays, as a change to be asked about.
TEST_P(LateSaveJourney, AListAfterASilenceKeepsWhatWasTypedSince)
{
    startWithLists();
    for (const Editor &editor : editors()) {
        SCOPED_TRACE(editor.name);
        const QString sentName = QString("Sent %1").arg(editor.name);
        const QString newerName = QString("Newer %1").arg(editor.name);
        editor.open();
        const QPointer<View> view = app->contentActiveView();
        saveIntoSilence(editor, sentName);
        ASSERT_TRUE(isEnabled(editor.field));
        type(editor.field, newerName);

        gateway.server.thaw();
        waitUntil([&] { return editor.holds(sentName); });
        finishRequests();
        clock.advance(5s);
        finishRequests();
        ASSERT_TRUE(view);
        EXPECT_TRUE(isShowing(editor.view));
        EXPECT_EQ(textOf(editor.field), newerName);
        EXPECT_TRUE(view->holdsChanges());
        EXPECT_FALSE(MessagePopup::Instance().isOpen());

        press(Qt::Key_Escape);
        ASSERT_TRUE(MessagePopup::Instance().isQuestion());
        tap("Yes");
        finishRequests();
        EXPECT_FALSE(view);
        // The record that the first save made has the newer name: no second one was added.
        EXPECT_TRUE(editor.holds(newerName));
        EXPECT_FALSE(editor.holds(sentName));
        app->popToHome();
        settle();
    }
}

// On a slow link a save waits in the queue behind the reads asked for before it, longer than the limit of
// its wait: that counts from when the save leaves, so no silence is told, and the answer closes the editor.
TEST_P(LateSaveJourney, ASaveQueuedBehindReadsOnASlowLinkIsToldByItsAnswer)
{
    startWithLists();
    for (const Editor &editor : editors()) {
        SCOPED_TRACE(editor.name);
        const QString name = QString("Slow %1").arg(editor.name);
        editor.open();
        type(editor.field, name);
        queueReadsOnASlowLink();
        tap("save_btn");
        EXPECT_EQ(messageUntil([&] { return !isShowing(editor.view); }), "");
        EXPECT_TRUE(editor.holds(name));
        gateway.server.setLatency(0ms);
        finishRequests();
        app->popToHome();
        settle();
    }
}

IN_BOTH_LAYOUTS(LateSaveJourney);

} // namespace

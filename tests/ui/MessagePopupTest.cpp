/*
 * Shows messages through the popup's static calls, works its controls and checks which callback
 * answered. The callbacks from answers() append their names to heard, so that list tells both
 * which one ran and how often. Time passes through the test clock, which lets the deadline of a
 * blocking message be checked to the second.
 */
#include "ui/components/popups/MessagePopup.h"

#include "support/Printers.h"
#include "support/TestClock.h"

using testing::ElementsAre;

namespace {

class MessagePopupTest : public testing::Test
{
protected:
    MessagePopupEvent answers()
    {
        // The inner lambda keeps only the pointer to the name, which is enough because string
        // literals live as long as the program.
        const auto note = [this](const char *name) { return [this, name] { heard += name; }; };
        return {note("ok"),       note("no"),     note("cancel"),   note("commit"),
                note("discover"), note("manual"), note("dismissed")};
    }

    TestClock clock;
    MessagePopup popup;
    QObject owner;
    QStringList heard;
};

TEST_F(MessagePopupTest, EachControlGivesItsKindsAnswerOnce)
{
    using P = MessagePopup;
    const struct
    {
        P::Kind kind;
        void (P::*control)();
        const char *answer;
        bool staysOpen;
    } cases[] = {
        {P::OK_TYPE, &P::accept, "commit", false},
        {P::OK_CANCEL_TYPE, &P::accept, "ok", true},
        {P::OK_CANCEL_TYPE, &P::dismiss, "cancel", false},
        {P::YES_NO_TYPE, &P::accept, "ok", true},
        {P::YES_NO_TYPE, &P::decline, "no", false},
        {P::YES_NO_TYPE, &P::dismiss, "dismissed", false},
        {P::YES_NO_CANCEL_TYPE, &P::dismiss, "cancel", false},
        {P::ADD_NEW_DEVICE_TYPE, &P::discoverDevices, "discover", true},
        {P::ADD_NEW_DEVICE_TYPE, &P::addManually, "manual", false},
    };
    for (const auto &one : cases) {
        heard.clear();
        P::show("Title", "Text", one.kind, &owner, answers());
        (popup.*one.control)();
        EXPECT_EQ(popup.isOpen(), one.staysOpen) << one.answer;
        (popup.*one.control)();
        // The control has been used twice by now, so a single entry proves that the second use
        // gave no answer, even where the popup had stayed open.
        EXPECT_THAT(heard, ElementsAre(one.answer));
    }
}

TEST_F(MessagePopupTest, AQuestionEndsWithItsReplacementOrItsOwner)
{
    MessagePopup::show("Reset", "Sure?", MessagePopup::YES_NO_TYPE, &owner, answers());
    // This question has no callbacks, so the accept below must not reach the "ok" of the question
    // it replaced.
    MessagePopup::show("Other", "Sure?", MessagePopup::YES_NO_TYPE);
    popup.accept();

    auto view = std::make_unique<QObject>();
    MessagePopup::show("Delete", "Sure?", MessagePopup::YES_NO_TYPE, view.get(), answers());
    // No control is used here: the end of the owner closes the question.
    view.reset();
    EXPECT_FALSE(popup.isOpen());
    EXPECT_THAT(heard, ElementsAre("dismissed"));
}

TEST_F(MessagePopupTest, TheDeadlineOfABlockingMessageClosesOnlyThatMessage)
{
    MessagePopup::showBusy("A", "", true);
    clock.advance(30s);
    // A has used 30 seconds of its time. A deadline left over from A would close B 30 seconds from
    // now, well within the 59 that follow.
    MessagePopup::showBusy("B", "", true);
    clock.advance(59s);
    EXPECT_TRUE(popup.isOpen());
    clock.advance(1s);
    EXPECT_FALSE(popup.isOpen());

    MessagePopup::showBusy("C", "", true, &owner, answers());
    MessagePopup::finishBusy();
    // This is longer than the 60 seconds after which B closed, yet accept still gets its "commit":
    // after finishBusy the message waits for its answer.
    clock.advance(90s);
    popup.accept();
    EXPECT_THAT(heard, ElementsAre("commit"));
}

} // namespace

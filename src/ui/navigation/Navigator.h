#pragma once

#include "ui/navigation/View.h"

#include <vector>

/// A stack of views, of which only the top one is on display.
///
/// The operations change the stack at once, and the display when control is back in the event loop.
/// No view is therefore destroyed under one of its own handlers, and of several operations in a row
/// only the outcome is built. An operation given an empty factory does nothing.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns its navigators")
    Q_PROPERTY(View *activeView READ activeView NOTIFY activeViewChanged)

public:
    enum class Role { Pane, Tab };

    explicit Navigator(Role role = Role::Pane);
    ~Navigator() override;

    void push(ViewFactory factory);
    void replace(ViewFactory factory);
    /// Popping the last view brings the resting view, so that a pane is never left blank.
    void pop();
    void popToFirstView();
    /// Makes `factory` the resting view and the only one on the stack. An empty one clears the stack.
    void reset(ViewFactory factory = {});

    /// Brings the display up to date now. Never call it from a handler of one of the views.
    void commit();

    /// The view on display.
    View *activeView() const { return m_active; }
    bool isOnTop(const View *view) const;
    qsizetype depth() const { return qsizetype(m_stack.size()); }
    Role role() const { return m_role; }

    /// What the view last popped returned; empty again after the next change of view.
    const std::any &returnedObject() const { return m_returned; }

signals:
    void activeViewChanged();

private:
    struct Entry
    {
        ViewFactory factory;
        std::unique_ptr<View> view;
    };

    void dropDownTo(qsizetype depth);
    void scheduleCommit();
    void takeOffDisplay();
    void showTop();

    Role m_role;
    std::vector<Entry> m_stack;
    std::vector<std::unique_ptr<View>> m_dropped;
    ViewFactory m_restingView;
    View *m_active = nullptr;
    std::any m_returned;
    bool m_activeWasPopped = false;
    bool m_commitPending = false;
};

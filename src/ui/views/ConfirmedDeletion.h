#pragma once

#include "platform/EventSource.h"
#include "ui/navigation/View.h"
#include "ui/views/AwaitedAnswer.h"

#include <QPointer>

#include <concepts>

/// The popup of a deletion on the gateway. It tells the outcome as the lists that follow show it,
/// or as the answer does. When a request goes unanswered meanwhile, the outcome is unknown: it says so,
/// and has the list read again once the gateway answers again. A list that then lacks the item tells the
/// deletion done after all; one that holds it may have been read before the gateway carried the deletion out.
class ConfirmedDeletion : public QObject
{
public:
    /// `item` is "Area", "Wizard" and so on. The deletion has failed when `listsToCome` lists still have
    /// the item: usually one follows the gateway's answer and one the re-read, in either order.
    /// `reread` asks for the list again.
    explicit ConfirmedDeletion(const QString &item, int listsToCome = 2, std::function<void()> reread = {});

    /// The caller then sends the removal, and has the list read again. `hasItem(list)` looks for the item.
    /// `onDeleted` shows the item gone, once the gateway has confirmed it.
    template<typename List, std::predicate<const List &> HasItem>
    void start(Event<List> arrived, HasItem hasItem, std::function<void()> onDeleted = {})
    {
        begin(std::move(onDeleted)).subscribe(arrived, &m_lists, [this, hasItem](const List &list) {
            onListArrived(hasItem(list));
        });
    }

    /// For the record of the list itself that has this id.
    template<typename Record>
    void start(Event<QList<Record>> arrived, int Record::*idField, int id)
    {
        start(arrived,
              [idField, id](const QList<Record> &list) { return std::ranges::count(list, id, idField) > 0; });
    }

    /// For a deletion whose answer tells whether it was accepted.
    void start(Event<bool> answered, std::function<void()> onDeleted = {});

    /// For the deletion of what `view` edits, which leaves with it: until the outcome or a silence the
    /// view takes no input, as while a save is on its way, so that nothing typed meanwhile goes with it.
    void holdInputOf(View &view) { m_view = &view; }

private:
    /// Gives the source of the lists.
    EventSource &begin(std::function<void()> onDeleted);
    void onListArrived(bool hasItem);
    void onAnswered(bool deleted);
    /// Under the title of the deletion unless another is given.
    void finish(const QString &outcome, const QString &title = {});
    void holdInput(bool held);

    QString m_item;
    int m_listsToCome;
    int m_listsWithItem = 0;
    std::function<void()> m_reread;
    std::function<void()> m_onDeleted;
    AwaitedAnswer m_answer;
    QPointer<View> m_view;
    bool m_silent = false;
    QObject m_lists; ///< Owns the subscription to the lists, which outlives a silence.
};

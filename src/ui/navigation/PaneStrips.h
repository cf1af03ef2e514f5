#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class BusyNotificator;
class Navigator;
class View;

/// Keeps the tablet's two panes from telling the same thing twice, as both would of the link to the
/// gateway: while the content pane's strip shows what the menu pane's would, only the content pane's
/// shows.
class PaneStrips : public QObject
{
public:
    PaneStrips(Navigator &menu, Navigator &content);

private:
    void follow();
    void match();
    QList<QPointer<BusyNotificator>> strips() const;

    Navigator &m_menu;
    Navigator &m_content;
    QPointer<View> m_menuView;
    QList<QPointer<BusyNotificator>> m_menuStrips; ///< The view's own, and that of a view within it.
    QPointer<BusyNotificator> m_contentStrip;
};

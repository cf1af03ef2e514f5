#pragma once

#include "ui/navigation/Navigator.h"

#include <QPointer>
#include <QQuickItem>

/// Shows the skin of a navigator's active view.
class ViewHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

public:
    explicit ViewHost(QQuickItem *parent = nullptr);
    ~ViewHost() override;

    Navigator *navigator() const { return m_navigator; }
    void setNavigator(Navigator *navigator);

signals:
    void navigatorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &now, const QRectF &before) override;

private:
    void showActiveView();

    QPointer<Navigator> m_navigator;
    QPointer<QQuickItem> m_skin;
};

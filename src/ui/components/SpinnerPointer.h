#pragma once

#include <QQuickItem>

/// Turns the wheel of a spinner list: its `count` lines of `lineHeight`, of which `currentIndex` stands in
/// the middle. It takes the pointer and the mouse wheel by the rules of a wheel in something that scrolls:
/// it turns only while its `control` has the focus, under a drag along it or the mouse wheel, and a tap
/// picks the line under it and gives the control the focus. Until then, and while the page around is
/// still moving, drags and the mouse wheel scroll the page. Where a drag leaves the list decides the line.
///
/// It lies over the list, as a child of the list itself, so that the list can take a drag from it while
/// it is `engaged`, and keeps the list aligned to the current line.
class SpinnerPointer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(bool engaged READ isEngaged NOTIFY engagedChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(double lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)

public:
    /// What a notch of a mouse wheel turns it by, in eighths of a degree.
    static constexpr int NOTCH = 120;

    explicit SpinnerPointer(QQuickItem *parent = nullptr);

    QQuickItem *control() const { return m_control; }
    void setControl(QQuickItem *control);

    /// The wheel takes drags and the mouse wheel.
    bool isEngaged() const { return m_control && m_control->hasActiveFocus(); }

    int count() const { return m_count; }
    void setCount(int count);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    double lineHeight() const { return m_lineHeight; }
    void setLineHeight(double height);

    /// Chooses the line, if there is such a line and it is not the current one, and aligns the list.
    Q_INVOKABLE void choose(int index);
    /// Chooses the line `by` lines further, negative towards the first, or the first or last line.
    Q_INVOKABLE void turn(int by);
public slots:
    /// Scrolls the list so that the current line stands in the middle.
    void align();

signals:
    void controlChanged();
    void engagedChanged();
    void countChanged();
    void currentIndexChanged();
    void lineHeightChanged();
    /// The user chose the line at `index`, which is not the current one.
    void chosen(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    /// The nearest page around that is still moving, as it does for a while after a wheel or a swipe.
    QQuickItem *movingPage() const;
    void watchList();
    double listNumber(const char *name) const;

private slots:
    /// A glide or drag of the list came to rest: the line nearest the middle is chosen.
    void settle();
    void contentResized();

private:
    QPointer<QQuickItem> m_control;
    QMetaObject::Connection m_focusWatch;
    QList<QMetaObject::Connection> m_listWatch;
    int m_count = 0;
    int m_currentIndex = 0;
    double m_lineHeight = 0;
    /// Setting the list's position ends a glide, and the end of a movement chooses the line where it
    /// stopped: that would undo the line that this aligns to.
    bool m_aligning = false;
    QPointF m_pressPoint;
    bool m_pressed = false;
    bool m_wandered = false; ///< The pointer went further than a tap would.
    int m_wheelRest = 0;     ///< What the wheel turned short of a whole notch.
};

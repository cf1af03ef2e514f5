#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// A slider over the default processor's values. In a row it sends the chosen one; in the editors it sets
/// the value of a condition, an effect or a scene member.
///
/// A position is the index of a value. Only a range without entries has its values for positions.
class SliderControl : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(int minimum READ minimum NOTIFY changed)
    Q_PROPERTY(int maximum READ maximum NOTIFY changed)
    Q_PROPERTY(int position READ position NOTIFY changed)
    Q_PROPERTY(QString dataTip READ formatDataTip NOTIFY changed)
    Q_PROPERTY(bool lessThan MEMBER m_lessThan NOTIFY changed)
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY changed)

public:
    int minimum() const;
    int maximum() const;
    int position() const { return m_position; }
    virtual QString formatDataTip() const = 0;

    Q_INVOKABLE void moveThumb(int position);
    Q_INVOKABLE void releaseThumb();
    /// The drag was taken away: the thumb goes back to what the device or the record says.
    Q_INVOKABLE void cancelThumb();
    Q_INVOKABLE void setLessThan(bool lessThan);

signals:
    void changed();

protected:
    void updateState() override;
    void onStateEntered() override;
    void onRemoved() override;

    /// The user is still choosing, and a report must not pull the thumb away.
    virtual bool isChoosing() const { return m_dragging; }
    /// The control leaves the screen or shows another state: what the user holds is let go, while what
    /// they have chosen and was shown as taken still goes out.
    virtual void letGo() { m_dragging = false; }
    /// The user takes the thumb: what they chose before it is dropped.
    virtual void dropPending() { letGo(); }
    /// Stored with the value.
    virtual std::optional<int> rampToStore() const { return std::nullopt; }
    /// Whether it takes input while a change that it sent is on its way, rather than until its read-back.
    virtual bool takesInputWhileSending() const { return false; }

    const ValueRange &range() const { return m_range; }
    const ValueRange::Entry *entryAt(int position) const;
    const ValueRange::Entry *entryUnderThumb() const { return entryAt(m_position); }
    void setPosition(int position);
    void commitThumb();
    /// Sends the value at the position. False when nothing went out.
    bool sendPosition(int position);

private:
    void valueToSlider(const QVariant &value);
    void showEdited();

    ValueRange m_range;
    int m_position = 0;
    std::optional<int> m_chosenPosition; ///< While the device or the record is where the user put it.
    bool m_dragging = false;
    bool m_lessThan = false;
    QString m_caption;
};

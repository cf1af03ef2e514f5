#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// The base of the controls that set the value of a condition, with its comparison, or of an effect. They
/// work on whichever of the component's processors claims the record.
class RuleValueControl : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(bool editing READ isEditing NOTIFY currentStateChanged)
    Q_PROPERTY(bool comparable READ isComparable NOTIFY currentStateChanged)
    Q_PROPERTY(bool lessThan MEMBER m_lessThan NOTIFY redrawn)
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY redrawn)

public:
    /// `processorName` serves until a processor has claimed a record.
    explicit RuleValueControl(QString processorName);

    bool isEditing() const { return currentState() == CONDITION_STATE || currentState() == EFFECT_STATE; }
    bool isComparable() const;

    Q_INVOKABLE void setLessThan(bool lessThan);

protected:
    /// Stores what the inputs show.
    virtual void storeChoice() = 0;

    /// Follows the processor that claims the edited record, and takes over its comparison.
    std::optional<RecordState> readEdited();
    void store(const QVariant &value);

    /// Without a `value` the sentence ends before it, and without a `unit` after it.
    void setCaption(const QString &value, const std::optional<QString> &unit);

    const QString &innerVp() const { return m_innerVp; }

private:
    QString m_innerVp;
    bool m_lessThan = false;
    QString m_caption;
};

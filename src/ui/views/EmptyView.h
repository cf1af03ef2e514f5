#pragma once

#include "ui/navigation/View.h"

/// What the tablet's content pane shows when nothing is open.
class EmptyView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
};

#pragma once

// The tree item widget demo of the "Navigation trees" page: a small owning
// view that stacks CTreeItemWidget rows in groups, paints their backgrounds
// and icons, decides selection and expansion and emits the items' signals.

class QWidget;

namespace NavigationTreesPage {

QWidget *createTreeItemDemo(QWidget *pParent);

} // namespace NavigationTreesPage

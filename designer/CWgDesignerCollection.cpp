/*
 * Makes one CWgDesignerWidget for each entry, parented to the collection, in the list's order.
 */
#include "CWgDesignerCollection.h"

#include "CWgDesignerWidget.h"
#include "WgDesignerEntries.h"

CWgDesignerCollection::CWgDesignerCollection(QObject *pParent)
    : QObject(pParent)
{
    for (const WgDesignerEntry &entry : wgDesignerEntries())
        m_listWidgets.append(new CWgDesignerWidget(entry, this));
}

#pragma once

// The one rule of the button rows that keep exactly one current button (tab
// button lists, tab radio rows): a click on another button unchecks the
// current one (the first button when none is current yet) and checks it.

#include <QVector>

#include <map>

namespace Wg {
namespace CurrentButton {

// Moves the checked look from the current button to the one with nNewId and
// makes it current. False (nothing changed) for the current id or an id no
// button has.
template<class TButton>
bool moveTo(const QVector<TButton *> &vecButtons, const std::map<int, int> &mapIndex,
            int &nCurrentId, int nNewId)
{
    if (nNewId == nCurrentId)
        return false;
    const auto itNew = mapIndex.find(nNewId);
    if (itNew == mapIndex.end() || vecButtons.isEmpty())
        return false;
    const auto itOld = mapIndex.find(nCurrentId);
    TButton *pOld = itOld != mapIndex.end() ? vecButtons.value(itOld->second) : vecButtons.first();
    if (pOld)
        pOld->setChecked(false);
    if (TButton *pNew = vecButtons.value(itNew->second))
        pNew->setChecked(true);
    nCurrentId = nNewId;
    return true;
}

// A button added as checked takes over: the previous current one is unchecked.
template<class TButton>
void addedChecked(const QVector<TButton *> &vecButtons, const std::map<int, int> &mapIndex,
                  int &nCurrentId, int nNewId)
{
    const auto itOld = mapIndex.find(nCurrentId);
    if (itOld != mapIndex.end() && nCurrentId != nNewId) {
        if (TButton *pOld = vecButtons.value(itOld->second))
            pOld->setChecked(false);
    }
    nCurrentId = nNewId;
}

} // namespace CurrentButton
} // namespace Wg

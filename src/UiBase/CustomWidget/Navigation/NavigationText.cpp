#include "Navigation/NavigationText.h"

#include <QHash>
#include <QPair>
#include <QTransform>

#include <algorithm>

namespace Wg {
namespace NavigationText {

QString shownPrefix(const QString &qsText, int nWidth)
{
    // One character more than fits, so that the prefix is still too wide and
    // elides as the whole text would.
    int nChars = std::max(0, nWidth) + 1;
    if (qsText.size() <= nChars)
        return qsText;
    if (qsText.at(nChars - 1).isHighSurrogate() && qsText.at(nChars).isLowSurrogate())
        ++nChars;
    return qsText.left(nChars);
}

QStaticText shaped(const QString &qsLine, const QFont &font)
{
    // Enough for every caption of a large tree with repeated names; a run
    // with more distinct captions starts over rather than grow without end.
    const int kMostKept = 4096;
    using Key = QPair<QFont, QString>;
    static QHash<Key, QStaticText> s_hashShaped;
    const Key key(font, qsLine);
    auto it = s_hashShaped.constFind(key);
    if (it != s_hashShaped.constEnd())
        return it.value();
    QStaticText text(qsLine);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    if (s_hashShaped.size() >= kMostKept)
        s_hashShaped.clear();
    s_hashShaped.insert(key, text);
    return text;
}

} // namespace NavigationText
} // namespace Wg

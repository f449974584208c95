#pragma once

// Makes a recording proxy the application style for its lifetime and watches
// paint events: for checks that rows shown late are still polished by the
// style, and polished before they first paint.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QWidget>

namespace WgTest {

class CPolishWatch : public QObject
{
public:
    CPolishWatch()
        : m_qsOldStyle(QApplication::style()->objectName())
    {
        m_pStyle = new CRecordingStyle(QStyleFactory::create(m_qsOldStyle));
        QApplication::setStyle(m_pStyle); // the application owns it
        qApp->installEventFilter(this);
    }
    ~CPolishWatch() override
    {
        qApp->removeEventFilter(this);
        QApplication::setStyle(QStyleFactory::create(m_qsOldStyle));
    }

    bool polished(const QWidget *pWidget) const
    {
        return m_pStyle && m_pStyle->m_setPolished.contains(pWidget);
    }
    // Widgets of the class that painted before the style polished them.
    int unpolishedPaints(const char *szClassName) const
    {
        int nCount = 0;
        for (const QPointer<QObject> &pObject : m_listUnpolishedPaints)
            if (pObject && pObject->inherits(szClassName))
                ++nCount;
        return nCount;
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && pWatched->isWidgetType()
            && !polished(static_cast<QWidget *>(pWatched)))
            m_listUnpolishedPaints.append(pWatched);
        return false;
    }

private:
    class CRecordingStyle : public QProxyStyle
    {
    public:
        using QProxyStyle::polish;
        using QProxyStyle::QProxyStyle;
        void polish(QWidget *pWidget) override
        {
            m_setPolished.insert(pWidget);
            QProxyStyle::polish(pWidget);
        }
        QSet<const QWidget *> m_setPolished;
    };

    QString m_qsOldStyle;
    QPointer<CRecordingStyle> m_pStyle;
    QList<QPointer<QObject>> m_listUnpolishedPaints;
};

} // namespace WgTest

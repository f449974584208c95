/*
 * Adapts one WgDesignerEntry to the plugin interface: createWidget() runs the entry's factory and
 * domXml() describes the widget as first dropped on a form.
 */
#include "CWgDesignerWidget.h"

#include <QWidget>

CWgDesignerWidget::CWgDesignerWidget(WgDesignerEntry entry, QObject *pParent)
    : QObject(pParent)
    , m_entry(std::move(entry))
{
}

QIcon CWgDesignerWidget::icon() const
{
    return QIcon(QStringLiteral(":/wgdesigner/wg.svg"));
}

QWidget *CWgDesignerWidget::createWidget(QWidget *pParent)
{
    return m_entry.create(pParent);
}

void CWgDesignerWidget::initialize(QDesignerFormEditorInterface *)
{
    m_bInitialized = true;
}

QString CWgDesignerWidget::domXml() const
{
    // The object name Designer proposes: "parameterCell" for Wg::CParameterCell.
    QString qsObject = m_entry.qsClass.section(QStringLiteral("::"), -1);
    // The size check keeps a class named just "C" from ending up with an empty object name.
    if (qsObject.startsWith(QLatin1Char('C')) && qsObject.size() > 1)
        qsObject.remove(0, 1);
    qsObject[0] = qsObject[0].toLower();
    // The two-text arg() fills %1 and %2 at once, leaving %3 and %4 for the size.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%3</width>"
                          "<height>%4</height></rect></property></widget></ui>")
        .arg(m_entry.qsClass, qsObject)
        .arg(m_entry.defaultSize.width())
        .arg(m_entry.defaultSize.height());
}

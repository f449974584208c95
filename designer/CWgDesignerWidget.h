#pragma once

// One Wg widget as Qt Designer lists it: class name, header, group "Wg", the
// library's icon, a tool tip, and a factory giving the widget sensible
// defaults (a name, units, a value) so a form shows it as it will look.

#include <QDesignerCustomWidgetInterface>
#include <QIcon>
#include <QString>

#include <functional>

struct WgDesignerEntry
{
    QString qsClass; // "Wg::CParameterCell"
    QString qsHeader; // "ParamCells/CParameterCell.h"
    QString qsToolTip; // one sentence
    QSize defaultSize; // the form's initial geometry
    std::function<QWidget *(QWidget *pParent)> create;
    bool bContainer = false;
};

class CWgDesignerWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    CWgDesignerWidget(WgDesignerEntry entry, QObject *pParent);

    QString name() const override { return m_entry.qsClass; }
    QString group() const override { return QStringLiteral("Wg"); }
    QString toolTip() const override { return m_entry.qsToolTip; }
    QString whatsThis() const override { return m_entry.qsToolTip; }
    QString includeFile() const override { return m_entry.qsHeader; }
    QIcon icon() const override;
    bool isContainer() const override { return m_entry.bContainer; }
    QWidget *createWidget(QWidget *pParent) override;
    bool isInitialized() const override { return m_bInitialized; }
    void initialize(QDesignerFormEditorInterface *pCore) override;
    QString domXml() const override;

private:
    WgDesignerEntry m_entry;
    bool m_bInitialized = false;
};

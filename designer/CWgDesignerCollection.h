#pragma once

// The Qt Designer plugin of the Wg library: every public widget in the
// widget box's "Wg" group.

#include <QDesignerCustomWidgetCollectionInterface>
#include <QObject>

class CWgDesignerCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit CWgDesignerCollection(QObject *pParent = nullptr);

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return m_listWidgets; }

private:
    QList<QDesignerCustomWidgetInterface *> m_listWidgets;
};

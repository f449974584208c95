#include <QtTest>

#include <QDesignerCustomWidgetCollectionInterface>
#include <QDesignerCustomWidgetInterface>
#include <QPluginLoader>
#include <QScopedPointer>

#include "common/WebTestMain.h"

// Loads the built Designer plugin as Designer does and makes every widget it
// offers, the way a form with it would be opened.
class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_loader.setFileName(QStringLiteral(WG_DESIGNER_PLUGIN));
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        m_pCollection
            = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(m_loader.instance());
        QVERIFY(m_pCollection);
    }

    void everyWidgetIsCreated()
    {
        const QList<QDesignerCustomWidgetInterface *> list = m_pCollection->customWidgets();
        QVERIFY(list.size() >= 10);
        QSet<QString> setNames;
        QWidget form;
        for (QDesignerCustomWidgetInterface *pWidget : list) {
            const QString qsName = pWidget->name();
            QVERIFY2(!setNames.contains(qsName), qPrintable(qsName));
            setNames.insert(qsName);
            QCOMPARE(pWidget->group(), QStringLiteral("Wg"));
            QVERIFY2(!pWidget->icon().isNull(), qPrintable(qsName));
            QVERIFY2(pWidget->includeFile().endsWith(qsName.section("::", -1) + ".h"),
                     qPrintable(pWidget->includeFile()));
            QVERIFY(pWidget->domXml().contains(QStringLiteral("class=\"%1\"").arg(qsName)));
            QScopedPointer<QWidget> pMade(pWidget->createWidget(&form));
            QVERIFY2(pMade, qPrintable(qsName));
            QCOMPARE(pMade->parentWidget(), &form);
        }
    }

    void cleanupTestCase()
    {
        // Widgets of the plugin are gone; the plugin stays loaded until exit,
        // as in Designer.
    }

private:
    QPluginLoader m_loader;
    QDesignerCustomWidgetCollectionInterface *m_pCollection = nullptr;
};

// The plugin offers the web view too, so the browser engine must be able to start.
WG_WEB_TEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"

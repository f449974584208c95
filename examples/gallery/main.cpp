// The Wg gallery: every widget of the library, live, with the event records it
// delivers. "--screenshot DIR" renders every page in both themes to PNG files
// instead of opening the window, so it also runs without a display.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryWindow.h"
#include "GalleryPages.h"
#include "ThemeStore/CUiResource.h"

namespace {

// Used for the pictures and as the first size of the interactive window.
const QSize kScreenshotSize(1400, 900);

// Null until main has stored the handler that was active before. A message that arrives earlier
// finds nothing to go to and is dropped.
QtMessageHandler g_pPreviousHandler = nullptr;

// Drops the one message by its text, whatever its type, and passes all others on unchanged.
void filterMessages(QtMsgType type, const QMessageLogContext &context, const QString &qsMessage)
{
    // The offscreen platform says this for every window it shows; there is
    // nothing to act on, and it would bury the list of written files.
    if (qsMessage.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    if (g_pPreviousHandler)
        g_pPreviousHandler(type, context, qsMessage);
}

void settle()
{
    // Twice: the first pass runs the layouts that a theme switch or a page
    // change posts, the second the repaints and deferred deletions they cause.
    for (int i = 0; i < 2; ++i) {
        // Posted events go out first, then whatever is pending, for about 50 ms at most per pass,
        // so a page that keeps producing events cannot hold the loop for long.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// Pages that load in the background (the web view) mark a widget with the
// property "galleryPending" until they are ready; screenshots wait for them.
void waitForPendingWidgets(QWidget *pWindow)
{
    const int nMaxWaitMs = 15000;
    QElapsedTimer timer;
    timer.start();
    auto pending = [pWindow] {
        const QList<QWidget *> listWidgets = pWindow->findChildren<QWidget *>();
        return std::any_of(listWidgets.begin(), listWidgets.end(), [](QWidget *pWidget) {
            return pWidget->isVisible() && pWidget->property("galleryPending").toBool();
        });
    };
    while (pending() && timer.elapsed() < nMaxWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();
}

// A per cent value from 50 to 400, or 0 for text that is not one.
int scalePercent(const QString &qsText)
{
    bool bOk = false;
    const int nPercent = qsText.toInt(&bOk);
    return bOk && nPercent >= 50 && nPercent <= 400 ? nPercent : 0;
}

// nRescalePercent > 0: every page is first shown at the starting scale, then
// the scale switches, so the pictures show what a switch at run time leaves.
int renderScreenshots(CGalleryWindow &window, const QString &qsDir, const QList<int> &listPages,
                      const QStringList &listThemes, int nRescalePercent)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QDir dir(qsDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        err << "gallery: cannot create the folder " << qsDir << "\n";
        return 1;
    }
    Wg::CUiResource *pStore = Wg::CSingletonT<Wg::CUiResource>::instance();
    window.resize(kScreenshotSize);
    window.show();
    settle();
    if (nRescalePercent > 0) {
        for (int nPage : listPages) {
            window.showPage(nPage);
            settle();
        }
        pStore->setScale(nRescalePercent / 100.0);
        settle();
    }

    QStringList listWritten;
    for (const QString &qsTheme : listThemes) {
        if (!pStore->loadTheme(qsTheme)) {
            err << "gallery: unknown theme " << qsTheme << "\n";
            return 1;
        }
        for (int nPage : listPages) {
            window.showPage(nPage);
            settle();
            waitForPendingWidgets(&window);
            const QString qsName = QStringLiteral("%1-%2-%3.png")
                                       .arg(nPage + 1, 2, 10, QLatin1Char('0'))
                                       .arg(galleryPageSlug(window.pageTitle(nPage)), qsTheme);
            const QString qsPath = dir.filePath(qsName);
            if (!window.grab().save(qsPath)) {
                err << "gallery: cannot write " << qsPath << "\n";
                return 1;
            }
            listWritten << qsName;
        }
    }
    out << "Wrote " << listWritten.size() << " screenshots (" << kScreenshotSize.width() << "x"
        << kScreenshotSize.height() << ") to " << QFileInfo(dir.absolutePath()).absoluteFilePath()
        << ":\n";
    for (const QString &qs : listWritten)
        out << "  " << qs << "\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    g_pPreviousHandler = qInstallMessageHandler(filterMessages);
    // The web view's engine shares its GL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wg Gallery"));
    // One style on every platform, so the palette from the theme reads alike.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows every widget of the Wg library with the event records it delivers."));
    parser.addHelpOption();
    const QCommandLineOption optScreenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Render every page in both themes to PNG files in <dir> and exit."),
        QStringLiteral("dir"));
    const QCommandLineOption optPage(
        QStringLiteral("page"),
        QStringLiteral("Start on page <n> (1-%1); with --screenshot, render only that page.")
            .arg(galleryPages().size()),
        QStringLiteral("n"));
    const QCommandLineOption optTheme(
        QStringLiteral("theme"),
        QStringLiteral("Start with theme <name> (light, dark); with --screenshot, render only it."),
        QStringLiteral("name"));
    const QCommandLineOption optScale(QStringLiteral("scale"),
                                      QStringLiteral("Display scale in per cent (default 100)."),
                                      QStringLiteral("percent"));
    const QCommandLineOption optLanguage(
        QStringLiteral("language"),
        QStringLiteral("The library's language: zh (its source texts, default) or en."),
        QStringLiteral("code"));
    const QCommandLineOption optRescale(
        QStringLiteral("rescale"),
        QStringLiteral("With --screenshot, show the pages at --scale first, then switch to "
                       "<percent> before rendering."),
        QStringLiteral("percent"));
    parser.addOptions({ optScreenshot, optPage, optTheme, optScale, optLanguage, optRescale });
    parser.process(app);

    Wg::CUiResource *pStore = Wg::CSingletonT<Wg::CUiResource>::instance();
    QStringList listThemes = Wg::CUiResource::builtinThemes();
    if (parser.isSet(optTheme)) {
        const QString qsTheme = parser.value(optTheme).toLower();
        if (!listThemes.contains(qsTheme)) {
            std::fprintf(stderr, "gallery: unknown theme \"%s\" (light, dark)\n",
                         qPrintable(qsTheme));
            return 2;
        }
        listThemes = QStringList(qsTheme);
        pStore->loadTheme(qsTheme);
    }
    if (parser.isSet(optScale)) {
        const int nPercent = scalePercent(parser.value(optScale));
        if (nPercent == 0) {
            std::fprintf(stderr, "gallery: --scale takes a per cent value from 50 to 400\n");
            return 2;
        }
        pStore->setScale(nPercent / 100.0);
    }
    const int nRescalePercent
        = parser.isSet(optRescale) ? scalePercent(parser.value(optRescale)) : 0;
    if (parser.isSet(optRescale) && nRescalePercent == 0) {
        std::fprintf(stderr, "gallery: --rescale takes a per cent value from 50 to 400\n");
        return 2;
    }

    CGalleryWindow window;
    if (parser.isSet(optLanguage) && !window.setLanguage(parser.value(optLanguage).toLower())) {
        std::fprintf(stderr, "gallery: no translation for \"%s\" (zh, en)\n",
                     qPrintable(parser.value(optLanguage)));
        return 2;
    }
    QList<int> listPages;
    for (int i = 0; i < window.pageCount(); ++i)
        listPages << i;
    if (parser.isSet(optPage)) {
        bool bOk = false;
        const int nPage = parser.value(optPage).toInt(&bOk);
        if (!bOk || nPage < 1 || nPage > window.pageCount()) {
            std::fprintf(stderr, "gallery: --page takes a number from 1 to %d\n",
                         window.pageCount());
            return 2;
        }
        listPages = { nPage - 1 };
        window.showPage(nPage - 1);
    }

    if (parser.isSet(optScreenshot))
        return renderScreenshots(window, parser.value(optScreenshot), listPages, listThemes,
                                 nRescalePercent);

    window.resize(kScreenshotSize);
    window.show();
    return app.exec();
}

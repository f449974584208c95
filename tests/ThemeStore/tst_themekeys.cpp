// Every theme key literal in the library's sources must exist in every shipped
// theme, so that no widget ever falls back to a neutral value.
//
// The scan reads every file under src/ and takes each string literal that
// starts with a key prefix (clr_, ic_clr_, fnt_, siz_, img_, ic_img_,
// tc_img_) and consists of letters, digits and '_' only. Not checked, since
// they are no whole keys:
//   - keys built at run time from a prefix: a literal ending in '_' that is
//     followed (after the closing parenthesis of a QStringLiteral or
//     QLatin1String, if any) by '+' or QStringBuilder's '%', as in
//     QStringLiteral("img_tab_") + qsState;
//   - texts with placeholders ("img_state_%1"), which the character rule
//     leaves out;
//   - a bare prefix ("clr_") used to test a key's kind.
// The themes are read as raw JSON files, so an image key also needs its file.

#include <QtTest>

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#ifndef WG_SOURCE_ROOT
#error "WG_SOURCE_ROOT must name the source tree (set in tests/CMakeLists.txt)"
#endif

namespace {

const QStringList kPrefixes
    = { QStringLiteral("ic_clr_"), QStringLiteral("clr_"),    QStringLiteral("fnt_"),
        QStringLiteral("siz_"),    QStringLiteral("ic_img_"), QStringLiteral("tc_img_"),
        QStringLiteral("img_") };

// The theme section a key belongs in, by its prefix.
QString sectionOf(const QString &qsKey)
{
    if (qsKey.startsWith(QLatin1String("clr_")) || qsKey.startsWith(QLatin1String("ic_clr_")))
        return QStringLiteral("colors");
    if (qsKey.startsWith(QLatin1String("fnt_")))
        return QStringLiteral("fonts");
    if (qsKey.startsWith(QLatin1String("siz_")))
        return QStringLiteral("sizes");
    return QStringLiteral("images");
}

struct KeyUse
{
    QString qsKey;
    QString qsWhere; // "path:line" of the first use
};

// Key literals of one source text, in order of first appearance.
QList<KeyUse> keyLiterals(const QString &qsText, const QString &qsFile)
{
    static const QRegularExpression s_literal(
        QStringLiteral("\"((?:ic_clr_|clr_|fnt_|siz_|ic_img_|tc_img_|img_)[A-Za-z0-9_]*)\""));
    static const QRegularExpression s_concatenation(QStringLiteral("^\\s*\\)?\\s*[+%]"));
    QList<KeyUse> list;
    QRegularExpressionMatchIterator it = s_literal.globalMatch(qsText);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString qsKey = m.captured(1);
        if (kPrefixes.contains(qsKey))
            continue;
        if (qsKey.endsWith(QLatin1Char('_'))
            && s_concatenation.match(qsText.mid(m.capturedEnd(), 40)).hasMatch())
            continue;
        const int nLine = qsText.leftRef(m.capturedStart()).count(QLatin1Char('\n')) + 1;
        list.append({ qsKey, QStringLiteral("%1:%2").arg(qsFile).arg(nLine) });
    }
    return list;
}

QJsonObject readTheme(const QString &qsPath, QString *pqsError)
{
    QFile file(qsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *pqsError = QStringLiteral("cannot open %1").arg(qsPath);
        return QJsonObject();
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        *pqsError = QStringLiteral("%1 is no JSON object: %2").arg(qsPath, err.errorString());
    return doc.object();
}

// Why qsKey is not usable in the theme, or empty when it is.
QString problemOf(const QJsonObject &theme, const QString &qsThemeDir, const QString &qsKey)
{
    const QJsonValue value = theme.value(sectionOf(qsKey)).toObject().value(qsKey);
    if (value.isUndefined())
        return QStringLiteral("missing");
    if (sectionOf(qsKey) != QLatin1String("images"))
        return QString();
    const QString qsFile = value.isObject()
        ? value.toObject().value(QStringLiteral("file")).toString()
        : value.toString();
    if (qsFile.isEmpty() || !QFileInfo(QDir(qsThemeDir).filePath(qsFile)).isFile())
        return QStringLiteral("image file \"%1\" not found").arg(qsFile);
    return QString();
}

} // namespace

class tst_ThemeKeys : public QObject
{
    Q_OBJECT

private slots:
    void scannerRules_data();
    void scannerRules();
    void everyKeyInEveryTheme_data();
    void everyKeyInEveryTheme();
    void everyThemeImageExists_data();
    void everyThemeImageExists();
};

void tst_ThemeKeys::scannerRules_data()
{
    QTest::addColumn<QString>("qsSource");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("plain and wrapped literals")
        << R"(f("clr_a"); QStringLiteral("fnt_b"); QLatin1String("siz_c");)"
        << QStringList { "clr_a", "fnt_b", "siz_c" };
    QTest::newRow("every prefix") << R"("ic_clr_a" "img_b" "ic_img_c" "tc_img_d")"
                                  << QStringList { "ic_clr_a", "img_b", "ic_img_c", "tc_img_d" };
    QTest::newRow("prefix plus concatenation skipped")
        << R"(QStringLiteral("img_tab_") + s; "clr_row_" % s; "siz_x_"+n)" << QStringList();
    QTest::newRow("trailing underscore without concatenation kept")
        << R"(f("img_odd_");)" << QStringList { "img_odd_" };
    QTest::newRow("placeholders and bare prefixes skipped")
        << R"(QString("img_state_%1").arg(n); k.startsWith("clr_");)" << QStringList();
    QTest::newRow("other texts ignored") << R"("color_x" "xclr_a" "clr-a")" << QStringList();
}

void tst_ThemeKeys::scannerRules()
{
    QFETCH(QString, qsSource);
    QFETCH(QStringList, keys);
    QStringList found;
    for (const KeyUse &use : keyLiterals(qsSource, QStringLiteral("test.cpp")))
        found << use.qsKey;
    QCOMPARE(found, keys);
}

void tst_ThemeKeys::everyKeyInEveryTheme_data()
{
    QTest::addColumn<QString>("qsTheme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void tst_ThemeKeys::everyKeyInEveryTheme()
{
    QFETCH(QString, qsTheme);
    const QDir root(QStringLiteral(WG_SOURCE_ROOT));
    const QString qsThemeDir = root.filePath(QStringLiteral("themes/") + qsTheme);
    QString qsError;
    const QJsonObject theme
        = readTheme(QDir(qsThemeDir).filePath(QStringLiteral("theme.json")), &qsError);
    QVERIFY2(qsError.isEmpty(), qPrintable(qsError));

    QMap<QString, QString> firstUse;
    int nFiles = 0;
    QDirIterator it(root.filePath(QStringLiteral("src")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString qsPath = it.next();
        QFile file(qsPath);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(qsPath));
        ++nFiles;
        for (const KeyUse &use :
             keyLiterals(QString::fromUtf8(file.readAll()), root.relativeFilePath(qsPath))) {
            if (!firstUse.contains(use.qsKey))
                firstUse.insert(use.qsKey, use.qsWhere);
        }
    }
    QVERIFY2(nFiles > 0, "no sources found under src/");
    QVERIFY2(!firstUse.isEmpty(), "no key literals found under src/");

    QStringList problems;
    for (auto use = firstUse.cbegin(); use != firstUse.cend(); ++use) {
        const QString qsProblem = problemOf(theme, qsThemeDir, use.key());
        if (!qsProblem.isEmpty())
            problems
                << QStringLiteral("  %1 (%2, used at %3)").arg(use.key(), qsProblem, use.value());
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("themes/%1/theme.json lacks %2 key(s); add them with "
                                       "scripts/theme-keys:\n%3")
                            .arg(qsTheme)
                            .arg(problems.size())
                            .arg(problems.join(QLatin1Char('\n')))));
}

void tst_ThemeKeys::everyThemeImageExists_data()
{
    everyKeyInEveryTheme_data();
}

void tst_ThemeKeys::everyThemeImageExists()
{
    // Images the sources do not name yet (the gallery's, a later widget's)
    // must still point at real files.
    QFETCH(QString, qsTheme);
    const QString qsThemeDir
        = QDir(QStringLiteral(WG_SOURCE_ROOT)).filePath(QStringLiteral("themes/") + qsTheme);
    QString qsError;
    const QJsonObject theme
        = readTheme(QDir(qsThemeDir).filePath(QStringLiteral("theme.json")), &qsError);
    QVERIFY2(qsError.isEmpty(), qPrintable(qsError));
    QStringList problems;
    const QJsonObject images = theme.value(QStringLiteral("images")).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        const QString qsProblem = problemOf(theme, qsThemeDir, it.key());
        if (!qsProblem.isEmpty())
            problems << QStringLiteral("  %1: %2").arg(it.key(), qsProblem);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(tst_ThemeKeys)
#include "tst_themekeys.moc"

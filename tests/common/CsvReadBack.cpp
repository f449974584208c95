/*
 * Reads CSV text back character by character, switching between a quoted and an unquoted state,
 * and loads file bytes without their byte-order mark. It is lenient: a quote may open anywhere in
 * a field, and a lone CR also ends a record.
 */
#include "common/CsvReadBack.h"

#include <QFile>

namespace WgTest {

QList<QStringList> readCsv(const QString &qsText, QChar chSeparator)
{
    QList<QStringList> listRecords;
    QStringList listFields;
    QString qsField;
    bool bQuoted = false;
    // True once the current record has a character. A final line break thus adds no empty record,
    // while "a," still yields "a" and an empty field.
    bool bAny = false;
    for (int i = 0; i < qsText.size(); ++i) {
        const QChar ch = qsText.at(i);
        bAny = true;
        if (bQuoted) {
            if (ch == QLatin1Char('"')) {
                // A doubled quote stands for one and the field stays open: "a""b" reads as a"b.
                if (i + 1 < qsText.size() && qsText.at(i + 1) == QLatin1Char('"')) {
                    qsField += ch;
                    ++i;
                } else {
                    bQuoted = false;
                }
            } else {
                qsField += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            bQuoted = true;
        } else if (ch == chSeparator) {
            listFields << qsField;
            qsField.clear();
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            if (ch == QLatin1Char('\r') && i + 1 < qsText.size()
                && qsText.at(i + 1) == QLatin1Char('\n'))
                ++i;
            listFields << qsField;
            listRecords << listFields;
            listFields.clear();
            qsField.clear();
            bAny = false;
        } else {
            qsField += ch;
        }
    }
    if (bAny) {
        listFields << qsField;
        listRecords << listFields;
    }
    return listRecords;
}

QByteArray readFileBytes(const QString &qsPath, bool *pbBom)
{
    QFile file(qsPath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const QByteArray bom("\xEF\xBB\xBF");
    const bool bBom = bytes.startsWith(bom);
    if (pbBom)
        *pbBom = bBom;
    // A file that cannot be opened gives empty bytes and no mark.
    return bBom ? bytes.mid(bom.size()) : bytes;
}

} // namespace WgTest

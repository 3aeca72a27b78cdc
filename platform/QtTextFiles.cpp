#include "platform/QtTextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillet {

TextFiles::ReadResult QtTextFiles::read(const std::string& fileName) {
    QFile file(QString::fromStdString(fileName));
    if (!file.exists())
        return {ReadResult::Status::Missing, {}, "the file does not exist"};
    if (!file.open(QIODevice::ReadOnly))
        return {ReadResult::Status::Failed, {}, file.errorString().toStdString()};
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {ReadResult::Status::Failed, {}, file.errorString().toStdString()};
    return {ReadResult::Status::Ok, content.toStdString(), {}};
}

TextFiles::WriteResult QtTextFiles::replace(const std::string& fileName, const std::string& content) {
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString().toStdString()};
    const QByteArray bytes = QByteArray::fromStdString(content);
    if (file.write(bytes) != bytes.size()) {
        const std::string error = file.errorString().toStdString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString().toStdString()};
    return {true, {}};
}

bool QtTextFiles::exists(const std::string& fileName) {
    return QFileInfo::exists(QString::fromStdString(fileName));
}

} // namespace quillet

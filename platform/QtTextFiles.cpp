#include "platform/QtTextFiles.h"

#include "platform/FileReplacement.h"

#include <QFile>
#include <QFileInfo>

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
    PosixFileSystemCalls calls;
    const ReplacementResult result = replaceFile(calls, fileName, content);
    return {result.ok, result.error};
}

bool QtTextFiles::exists(const std::string& fileName) {
    return QFileInfo::exists(QString::fromStdString(fileName));
}

} // namespace quillet

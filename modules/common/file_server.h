#pragma once

#include "platform/data/row.h"

namespace kovra {

/// Where attached files are kept. They are fetched by plain GET, without the cookie of the login.
class FileServer
{
public:
    /// Without a root address every download fails.
    explicit FileServer(QString root = {})
        : root_(std::move(root))
    {}
    /// Asks the application server for the root address. Throws an Error when it names none.
    static FileServer locate();

    /// Fetches the file that a row of `in_file` names (`url`, `name`) into `folder`, which is made if need
    /// be, and returns its path. A file of that name is replaced; after an Error it is as it was. A file
    /// longer than the setting `[downloads] largestMB` allows is refused once that much has come.
    QString download(const Row& file, const QString& folder) const;

private:
    QString root_;
};

/// The last component of a stored name, with "_" for each character that a file name may not hold.
/// Throws an Error when that names no file.
QString localFileName(const QString& storedName);

} // namespace kovra

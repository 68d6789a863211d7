#pragma once

#include <QString>

namespace httplib {
class Server;
}

namespace kovra::standin {

/// Makes `server` the update server too, for the files that lie in `folder` and below it at the time of each
/// request. A file's version follows its content. A file "fendrel" at the top is named as the program to run.
void serveUpdates(httplib::Server& server, const QString& folder);

} // namespace kovra::standin

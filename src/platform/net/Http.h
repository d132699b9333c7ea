#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Pending.h"
#include "platform/net/HttpMessage.h"

/// Web requests. Each one ends on the main thread, on a later frame. One that is not for an http or https address, or
/// whose headers could break out of their line, is never sent and ends as a connection error.
namespace Http {

Pending<HttpResponse> Send(const HttpRequest& request);
/// The request is cancelled when the callback's owner is destroyed.
void Send(const HttpRequest& request, Callback<const HttpResponse&> done);

/// Whether the device is on some network; that says nothing of the internet behind it.
bool NetworkReachable();

}  // namespace Http

#ifndef MYWEBSOCKETDELAY_H
#define MYWEBSOCKETDELAY_H

class QObject;

// Web sockets whose small messages leave at once. A request and its answer
// are small messages; with the TCP default a message written while an
// earlier one is unacknowledged waits for that acknowledgement, which a peer
// with nothing to answer delays by up to 40 ms: every exchange after a frame
// without answer (an acknowledgement, a session line, a report) took that
// long, and each message of a file as long.
class MyWebSocketDelay {
public:
    // QWebSocket has no socket option of its own: the option is set on the
    // TCP connections among `owner`'s children, a client web socket's own
    // once connected, or those a web socket server accepted.
    static void sendAtOnce(QObject *owner);
};

#endif // MYWEBSOCKETDELAY_H

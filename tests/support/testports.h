#ifndef TESTPORTS_H
#define TESTPORTS_H

#include <QtGlobal>

// Ports for peers that listen only while a transfer runs (a module's data
// channel). A port the kernel hands out for port 0 is free only at that
// moment: a test running beside this one may be given the same port, and the
// second server to listen on it fails. These come from below the kernel's
// ephemeral range, where no port-0 bind or outgoing connection lands, each
// once per pass over the range across all the test processes of a run.
namespace TestPorts {

// A port nobody listens on now and that no other test is given; 0 when none
// could be had.
quint16 reserve();

} // namespace TestPorts

#endif // TESTPORTS_H

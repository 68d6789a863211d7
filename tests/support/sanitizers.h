#pragma once

// What every test program asks of the address checker. The address checker follows the blocks of
// thread-local data that loaded libraries (Qt's plug-ins, the packages) take, so that the leak checker can
// scan them. It takes a block whose place in its page makes it look like an older C library's for one with a
// header, and reads a start and a size from the bytes before it, which are then the allocator's own: the
// leak checker scans from there and dies at the program's end ("Tracer caught signal 11"), now and then,
// wherever the block happened to fall. Those blocks are reached without it, from the thread's own data,
// which the leak checker scans.
#define FENDREL_TEST_ASAN_OPTIONS "intercept_tls_get_addr=0"

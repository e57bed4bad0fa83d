// fontconfig keeps what it parsed of its configuration files for the life of the process and
// never frees it, even at exit; the leak checker is told to leave that alone. gRPC runs TLS on
// threads of its own, and an OpenSSL object of one still at work at exit is left behind too.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcrypto.so\n";
}

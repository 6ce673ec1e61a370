namespace platform {
const char* runtimeName() { return "brassmoor-runtime"; }
} // namespace platform

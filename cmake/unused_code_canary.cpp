// A function that nothing calls, compiled only into the build of the unused-code report
// (unused_code_report.cmake): the report must name it, or it would not name ours either.
void UnusedCodeCanary();

void UnusedCodeCanary() {}

// The least a C++ program costs to start and exit, linked like the release
// programs: the yardstick for their whole-process time.
int main() { return 0; }

// Linked with the whole model library and Qt Core only; see src/CMakeLists.txt.
int main()
{
    return 0;
}

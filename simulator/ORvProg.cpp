// The stick updater's stand-in: there is nothing to update on a simulated stick.
int main() {
    return 0;
}

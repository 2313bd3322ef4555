/* Preloaded into the real program by SoftwareGLThreads: it opens wide the
 * moment in which a thread of the software OpenGL other than the program's
 * own wakes the waiters of a condition variable, and watches what is freed
 * meanwhile.
 *
 * Each broadcast from any thread but the main one first waits a moment. A
 * free of the block that holds the condition variable in that moment means
 * the variable was freed under a thread still using it: the probe says so on
 * standard error and ends the process with status 86 instead of
 * broadcasting on freed memory. It also counts the frames the window shows
 * (the GL puts each into the window through X) and says every 50th; once
 * RASTERISER_PROBE_FRAMES of them are shown it asks the program to end, as a
 * player's TERM does. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

enum { kFreedUnderBroadcast = 86, kFramesBetweenReports = 50 };

static _Atomic(uintptr_t) broadcastWaiting;
static atomic_int freedUnderBroadcast;
static atomic_int framesShown;
static void (*realFree)(void *);

/* Looked up before the program runs: dlsym itself may free. */
__attribute__((constructor)) static void FindRealFree(void) { realFree = (void (*)(void *))dlsym(RTLD_NEXT, "free"); }

static void Say(const char *text) { (void)!write(STDERR_FILENO, text, strlen(text)); }

static void CountFrame(void) {
    const int shown = atomic_fetch_add(&framesShown, 1) + 1;
    if (shown % kFramesBetweenReports == 0) {
        char line[64];
        snprintf(line, sizeof line, "rasteriser probe: %d frames shown\n", shown);
        Say(line);
    }
    const char *enough = getenv("RASTERISER_PROBE_FRAMES");
    if (enough && shown == atoi(enough)) kill(getpid(), SIGTERM);
}

int XPutImage(Display *display, Drawable drawable, GC gc, XImage *image, int srcX, int srcY, int dstX, int dstY,
              unsigned width, unsigned height) {
    static int (*real)(Display *, Drawable, GC, XImage *, int, int, int, int, unsigned, unsigned);
    if (!real) real = (int (*)(Display *, Drawable, GC, XImage *, int, int, int, int, unsigned, unsigned))dlsym(RTLD_NEXT, "XPutImage");
    CountFrame();
    return real(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height);
}

Bool XShmPutImage(Display *display, Drawable drawable, GC gc, XImage *image, int srcX, int srcY, int dstX, int dstY,
                  unsigned width, unsigned height, Bool sendEvent) {
    static Bool (*real)(Display *, Drawable, GC, XImage *, int, int, int, int, unsigned, unsigned, Bool);
    if (!real)
        real = (Bool(*)(Display *, Drawable, GC, XImage *, int, int, int, int, unsigned, unsigned, Bool))dlsym(RTLD_NEXT, "XShmPutImage");
    CountFrame();
    return real(display, drawable, gc, image, srcX, srcY, dstX, dstY, width, height, sendEvent);
}

int pthread_cond_broadcast(pthread_cond_t *condition) {
    static int (*real)(pthread_cond_t *);
    if (!real) real = (int (*)(pthread_cond_t *))dlvsym(RTLD_NEXT, "pthread_cond_broadcast", "GLIBC_2.3.2");
    if (syscall(SYS_gettid) != getpid()) {
        atomic_store(&broadcastWaiting, (uintptr_t)condition);
        const struct timespec moment = {0, 20 * 1000 * 1000};
        nanosleep(&moment, NULL);
        atomic_store(&broadcastWaiting, 0);
        if (atomic_exchange(&freedUnderBroadcast, 0)) {
            char line[160];
            snprintf(line, sizeof line,
                     "rasteriser probe: a condition variable was freed while another thread woke its waiters "
                     "(after %d frames shown)\n",
                     atomic_load(&framesShown));
            Say(line);
            _exit(kFreedUnderBroadcast);
        }
    }
    return real(condition);
}

void free(void *block) {
    const uintptr_t watched = atomic_load(&broadcastWaiting);
    if (block && watched && watched >= (uintptr_t)block && watched < (uintptr_t)block + malloc_usable_size(block))
        atomic_store(&freedUnderBroadcast, 1);
    if (realFree) realFree(block);
}

package com.vantorel.mirabun;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Runs the game's frames, and notes what the game asks of Java. */
public class GameView {
    public static final int BEGAN = 0;
    public static final int ENDED = 2;
    public static final List<String> calls = new CopyOnWriteArrayList<>();
    public static final List<String> warnings = new CopyOnWriteArrayList<>();
    public static volatile Thread messageThread;
    /** The thread that runs the frames. */
    public static volatile Thread mainLoop;

    public static native boolean start(String assets, String data, int width, int height);
    public static native boolean frame(double seconds);
    public static native void touch(int phase, int finger, float x, float y);
    public static native void back();
    public static native void setForeground(boolean foreground);
    public static native void stop();

    static void openUrl(String url) { calls.add("openUrl " + url); }
    static void logDebug(String tag, String line) { calls.add(tag + ": " + line); }
    static void logWarning(String tag, String line) {
        System.out.println(line);
        warnings.add((Thread.currentThread() == mainLoop ? "" : "off the main loop: ") + line);
    }

    static void showMessage(String message, String title) {
        messageThread = Thread.currentThread();
        calls.add("showMessage " + title + "/" + message);
    }
}

package com.vantorel.mirabun;

public class Feedback {
    public native void endGame();
}

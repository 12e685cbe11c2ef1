package com.vantorel.mirabun;

public class Connectivity {
    static boolean isConnected() { return true; }
}

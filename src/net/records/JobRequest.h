#pragma once

#include <QString>

#include <boost/describe/class.hpp>

/// The payload of an operation that costs or gives something.
template <class T>
struct JobRequest {
    int price = 0;
    /// Often the name of a ResourceType; empty when the operation has no price.
    QString priceType = "";
    T value{};

    BOOST_DESCRIBE_CLASS(JobRequest, (), (price, priceType, value), (), ())
};

template <class T>
JobRequest(int, QString, T) -> JobRequest<T>;
